// The page opened from a folder over file:// in Firefox ESR.
import { fileFormScenarios } from './file_form.mjs';

fileFormScenarios('firefox');
