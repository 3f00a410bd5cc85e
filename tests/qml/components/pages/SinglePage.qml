import QtQuick
import ferrow.components

// A page that has at most one window.
Page {
    analyticsName: "Planning"
    title: "Planning"
}
