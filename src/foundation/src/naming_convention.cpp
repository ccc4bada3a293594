#include "corvane/foundation/naming_convention.h"
