/*
 * Defines logging categories with info as the lowest level on by default, so qCDebug lines stay
 * silent until a filter rule enables them; such a rule matches the quoted name, not the C++
 * identifier.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcApp, "ferrow.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcConfig, "ferrow.config", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHttp, "ferrow.http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAuth, "ferrow.auth", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEvents, "ferrow.events", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRights, "ferrow.rights", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLogin, "ferrow.login", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCrash, "ferrow.crash", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUpdate, "ferrow.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalytics, "ferrow.analytics", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "ferrow.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLists, "ferrow.lists", QtInfoMsg)
