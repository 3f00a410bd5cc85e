#pragma once

#include <QLoggingCategory>

// The program's logging categories, one per area. Warnings and errors go
// through these; no line ever carries a token, password or decrypted secret.
Q_DECLARE_LOGGING_CATEGORY(lcApp)        // ferrow.app: start-up and shut-down
Q_DECLARE_LOGGING_CATEGORY(lcConfig)     // ferrow.config: settings and service configuration
Q_DECLARE_LOGGING_CATEGORY(lcHttp)       // ferrow.http: requests and replies
Q_DECLARE_LOGGING_CATEGORY(lcAuth)       // ferrow.auth: tokens and their refresh
Q_DECLARE_LOGGING_CATEGORY(lcEvents)     // ferrow.events: the server-event stream
Q_DECLARE_LOGGING_CATEGORY(lcRights)     // ferrow.rights
Q_DECLARE_LOGGING_CATEGORY(lcLogin)      // ferrow.login: sign-in, profiles, keychain
Q_DECLARE_LOGGING_CATEGORY(lcCrash)      // ferrow.crash: crash dumps and their upload
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)     // ferrow.update: self-update
Q_DECLARE_LOGGING_CATEGORY(lcExport)     // ferrow.export: table exports to files
Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)  // ferrow.analytics
Q_DECLARE_LOGGING_CATEGORY(lcUi)         // ferrow.ui: C++ helpers of the QML shell
Q_DECLARE_LOGGING_CATEGORY(lcDocs)       // ferrow.docs: PDF building, rendering and printing
Q_DECLARE_LOGGING_CATEGORY(lcLists)      // ferrow.lists: the shared list and combo models, search, alerts, e-mail, documents
Q_DECLARE_LOGGING_CATEGORY(lcEdit)       // ferrow.edit: record models, form settings, input validators
Q_DECLARE_LOGGING_CATEGORY(lcMaps)       // ferrow.maps: map models, routes and their saving
Q_DECLARE_LOGGING_CATEGORY(lcQuickBooks) // ferrow.quickbooks: the QuickBooks Online calls and sync steps
