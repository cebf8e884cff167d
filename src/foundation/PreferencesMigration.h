#pragma once
// Carries the settings of an earlier sandboxed install over into the user's defaults, once.
void migrateSandboxPreferences();
