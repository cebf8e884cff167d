#include "foundation/rules/Random.h"
