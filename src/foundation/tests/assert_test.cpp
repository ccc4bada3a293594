#include "corvane/foundation/assert.h"
