#include "corvane/foundation/regex.h"
