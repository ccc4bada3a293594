#include "corvane/foundation/spell_checker.h"
