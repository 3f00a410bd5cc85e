import QtQuick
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
        if (root.view && root.url !== "" && String(root.view.url) !== root.url)
            root.view.url = root.url;
    }
    onViewReady: root.model.authorizeMotiveRedirect()
}
