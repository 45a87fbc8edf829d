// The page's scenarios in Chromium, driven by puppeteer-core over the DevTools protocol.
import { engineScenarios } from './scenarios.mjs';

engineScenarios('chromium');
