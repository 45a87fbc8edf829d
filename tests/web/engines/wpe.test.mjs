// The page's scenarios in WPE WebKit, cog on its headless platform, driven by WPEWebDriver over classic WebDriver.
import { engineScenarios } from './scenarios.mjs';

engineScenarios('wpe');
