#include "corvane/foundation/validators.h"
