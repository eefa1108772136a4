#pragma once

#include <QObject>
#include <QString>

namespace sonaveld {

/// Holds the theme the windows are drawn with and applies it to every window.
///
/// Non-visual; owned by the main window and alive as long as it is, since the About window
/// takes its look from the same manager.
class SkinManager : public QObject
{
    Q_OBJECT
public:
    explicit SkinManager(QObject* owner);

    QString skinName() const { return m_skinName; }
    void setSkinName(const QString& name) { m_skinName = name; }

    QString skinDirectory() const { return m_skinDirectory; }
    void setSkinDirectory(const QString& dir) { m_skinDirectory = dir; }

private:
    QString m_skinName;
    QString m_skinDirectory;
};

} // namespace sonaveld
