#pragma once
#include <QLoggingCategory>

/// Warnings of the program go through this category (to stderr).
Q_DECLARE_LOGGING_CATEGORY(lcWagonella)
