.pragma library

// The zoom levels the wheel and the zoom lists share: 0.5, 0.75, 1, 1.5, 2,
// 3 and 4. A scale between them steps by the size of its stretch and may
// end past the bound, which is only tested before the step.
function zoomIn(scale) {
    if (scale >= 4)
        return scale;
    if (scale < 1)
        return scale + 0.25;
    if (scale < 2)
        return scale + 0.5;
    return scale + 1;
}

function zoomOut(scale) {
    if (scale <= 0.5)
        return scale;
    if (scale <= 1)
        return scale - 0.25;
    if (scale <= 2)
        return scale - 0.5;
    return scale - 1;
}

// The scale after a wheel turn: up zooms in, anything else zooms out.
function wheelStep(scale, angleDeltaY) {
    return angleDeltaY > 0 ? zoomIn(scale) : zoomOut(scale);
}
