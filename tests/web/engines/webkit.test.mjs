// The page's scenarios in WebKitGTK, driven by its WebKitWebDriver over classic WebDriver in a private X server.
import { engineScenarios } from './scenarios.mjs';

engineScenarios('webkit');
