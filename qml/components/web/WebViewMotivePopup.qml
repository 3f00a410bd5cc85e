import QtQuick
import QtWebEngine
import ferrow.components

// Motive's own sign-in page of an ELD or fuel-card account, inside the
// account's page. The page hands the provider's address to `url`; the view
// gets it only when it is not there already, so a redirect the view
// followed is never loaded a second time.
ProviderSignInPopup {
    id: root

    // The account's model: profile, loggedIn, processing,
    // connectButtonEnabled, authorizeMotiveRedirect() and login(url).
    property var model: null

    callbackSegment: "/motive/callback"
    editModel: root.model

    onUrlChanged: {
        const view = root.view as WebEngineView;
        if (view && root.url !== "" && String(view.url) !== root.url)
            root.show(root.url);
    }
    onViewReady: root.model.authorizeMotiveRedirect()
}
