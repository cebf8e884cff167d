/*
 * Defines the logging category that foundation code passes to the Qt logging macros.
 */
#include "foundation/Logging.h"

Q_LOGGING_CATEGORY(lcFoundation, "divoziz.foundation")
