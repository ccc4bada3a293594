#include "corvane/foundation/escape.h"
