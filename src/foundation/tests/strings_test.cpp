#include "corvane/foundation/strings.h"
