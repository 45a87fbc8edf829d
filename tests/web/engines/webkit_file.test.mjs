// The page opened from a folder over file:// in WebKitGTK.
import { fileFormScenarios } from './file_form.mjs';

fileFormScenarios('webkit');
