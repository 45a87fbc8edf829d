// The page's scenarios in Firefox ESR, driven by puppeteer-core over WebDriver BiDi.
import { engineScenarios } from './scenarios.mjs';

engineScenarios('firefox');
