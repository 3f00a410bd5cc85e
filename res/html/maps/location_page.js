// The small map of one place: the outlines at a centre and zoom, and at most
// one pin, an image anchored at a fraction of its size.
let locationMap = null;
let pin = null;

// The map is drawn from state and country outlines, not street tiles: at a
// street zoom the view falls inside one state's fill and shows nothing but
// the pin. A deeper zoom asked for shows the place at this one, where its
// state's borders and neighbours are in view; the user may still zoom in.
const outlineZoom = 6;

function shownZoom(zoom) {
    const asked = Number(zoom);
    return isFinite(asked) ? Math.min(asked, outlineZoom) : outlineZoom;
}

function pageLoaded() {
    locationMap = MapBase.create("map-canvas", [41.829511, -87.7805177], shownZoom(17));
    document.title = "Initialized";
}

function setView(lat, lng, zoom) {
    if (locationMap && isFinite(lat) && isFinite(lng))
        locationMap.setView([lat, lng], shownZoom(zoom));
}

function setPin(lat, lng, source, anchorX, anchorY) {
    clearPin();
    if (!locationMap || !isFinite(lat) || !isFinite(lng))
        return;
    const image = new Image();
    image.onload = function () {
        const size = [image.naturalWidth || 20, image.naturalHeight || 20];
        pin.setIcon(L.icon({ iconUrl: source, iconSize: size, iconAnchor: [size[0] * anchorX, size[1] * anchorY] }));
    };
    pin = L.marker([lat, lng], { icon: L.divIcon({ className: "", html: "" }), interactive: false, keyboard: false });
    pin.addTo(locationMap);
    if (source)
        image.src = source;
}

function clearPin() {
    if (pin)
        pin.remove();
    pin = null;
}

function pinShown() {
    return pin !== null && locationMap.hasLayer(pin);
}
