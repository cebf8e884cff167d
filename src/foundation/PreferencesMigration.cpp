#include "foundation/PreferencesMigration.h"

void migrateSandboxPreferences() {}
