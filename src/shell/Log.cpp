#include "shell/Log.h"

Q_LOGGING_CATEGORY(lcWagonella, "wagonella")
