#include "ToolTipHost.h"

#include "tools/logging/Logging.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace {

// The tool tip of the program's controls, in the shared controls' module.
constexpr auto toolTipHostDocumentUrl = "qrc:/ferrow/components/tooltip/ControlToolTip.qml";

} // namespace

ToolTipHost::ToolTipHost(QObject *parent)
    : QObject(parent)
{ }

void ToolTipHost::setClosePolicy(int closePolicy)
{
    if (m_closePolicy == closePolicy)
        return;
    m_closePolicy = closePolicy;
    follow("closePolicy", closePolicy);
    Q_EMIT closePolicyChanged();
}

QQuickItem *ToolTipHost::control() const
{
    return m_control;
}

void ToolTipHost::setControl(QQuickItem *control)
{
    if (m_control == control)
        return;
    m_control = control;
    Q_EMIT controlChanged();
}

QVariant ToolTipHost::item() const
{
    // A null object, not an empty variant: script reads null, not undefined.
    return QVariant::fromValue<QObject *>(m_item);
}

void ToolTipHost::setShowOnFullWidth(bool showOnFullWidth)
{
    if (m_showOnFullWidth == showOnFullWidth)
        return;
    m_showOnFullWidth = showOnFullWidth;
    follow("showOnFullWidth", showOnFullWidth);
    Q_EMIT showOnFullWidthChanged();
}

void ToolTipHost::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    // The pointer has left: the next visit shows the tool tip again.
    if (!shown)
        m_dismissed = false;
    Q_EMIT shownChanged();
    if (m_item)
        follow("visible", shown && !m_dismissed);
    else if (shown && !m_completing)
        make();
}

void ToolTipHost::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    follow("text", text);
    Q_EMIT textChanged();
    if (m_shown && !m_completing)
        make();
}

bool ToolTipHost::make()
{
    if (m_item)
        return true;
    if (m_text.isEmpty() || !m_control)
        return false;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        engine = qmlEngine(m_control);
    if (!engine)
        return false;
    QQmlComponent component(engine, QUrl(QString::fromLatin1(toolTipHostDocumentUrl)));
    QObject *tip = component.beginCreate(qmlContext(this) ? qmlContext(this) : engine->rootContext());
    if (!tip) {
        qCWarning(lcUi) << "Tool tip: not made:" << component.errorString();
        return false;
    }
    // Its parent before it completes, as a popup finds its parent item then.
    // Script may still destroy it, as one it made itself.
    tip->setParent(m_control);
    QQmlEngine::setObjectOwnership(tip, QQmlEngine::JavaScriptOwnership);
    component.completeCreate();
    tip->setProperty("closePolicy", m_closePolicy);
    tip->setProperty("showOnFullWidth", m_showOnFullWidth);
    tip->setProperty("text", m_text);
    connect(tip, SIGNAL(visibleChanged()), this, SLOT(itemVisibleChanged()));
    // A control that can be pressed (a button, a combo box, a check box)
    // puts its tool tip away when pressed: what it opens beside itself (a
    // menu, a list) is not covered by it, and takes the first click.
    if (m_control->metaObject()->indexOfSignal("pressedChanged()") >= 0) {
        connect(m_control, SIGNAL(pressedChanged()), this, SLOT(controlPressedChanged()), Qt::UniqueConnection);
        if (m_control->property("pressed").toBool())
            m_dismissed = true;
    }
    m_item = tip;
    Q_EMIT itemChanged();
    // Shown last: the tool tip's delay starts now, as it would have on a
    // tool tip made beforehand.
    tip->setProperty("visible", m_shown && !m_dismissed);
    return true;
}

void ToolTipHost::controlPressedChanged()
{
    if (!m_control || !m_control->property("pressed").toBool())
        return;
    // Away until the pointer has left the control (setShown(false)).
    m_dismissed = true;
    follow("visible", false);
}

void ToolTipHost::classBegin()
{
    m_completing = true;
}

void ToolTipHost::componentComplete()
{
    m_completing = false;
    if (m_shown)
        make();
}

void ToolTipHost::itemVisibleChanged()
{
    if (m_item)
        Q_EMIT toolTipShown(m_item->property("visible").toBool());
}

void ToolTipHost::follow(const char *name, const QVariant &value)
{
    if (m_item)
        m_item->setProperty(name, value);
}

#include "moc_ToolTipHost.cpp"
