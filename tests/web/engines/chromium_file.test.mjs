// The page opened from a folder over file:// in Chromium.
import { fileFormScenarios } from './file_form.mjs';

fileFormScenarios('chromium');
