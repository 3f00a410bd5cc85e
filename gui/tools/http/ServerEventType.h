#pragma once

// The codes of the events that HttpManager::newEvent carries, with the data
// their handlers read. Any other code is passed on like these and ignored.
enum ServerEventType : int {
    ForcedLogout = 1000,           // "message", "duplicated"
    ConfigurationChanged = 1001,   // "changed": a configuration list
    HighlightsChanged = 1002,      // nothing read: highlights reloaded
    WidgetsChanged = 1003,         // nothing read: widgets reloaded
    ServiceProviderChanged = 1004, // "type", "entity" (its "distinct" holds the settings)
    BillingProviderChanged = 1005, // "action", "provider"
    EldProvidersChanged = 1006,    // "activeCount", "provider", "action", "id", "name", "active"
    NotificationReceived = 1100,   // "id", "message", "date", "wasRead"
    ChatMessageReceived = 1120,    // "message": {"chatChannelId", "body", "createdDate"}
    ChatChannelUnread = 1121,      // nothing read: the channel list is reloaded
    JobProgress = 1130,            // "id", "queueName", "progress"
    JobFinished = 1131,            // the job record: "id", "queueName"
    FileReady = 1140,              // "url"
    PhotoReady = 1141,             // "url", "id"
    OrderIftaUpdated = 1150,       // "orderId"
};
