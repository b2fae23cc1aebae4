#pragma once

// The information and picture windows: the poster (aiuto), the author's information (INFO), the
// general information (infogenerali), the Beaufort scale (Vento), the decibel tables (rumore) and
// the lead-shot table (pallini). They compute nothing; "Esci" closes them.

#include <QWidget>

class WindowRegistry;

// The author's contact address shown in INFO and infogenerali.
[[nodiscard]] QString AuthorContact();

class InfoWindowBase : public QWidget
{
    Q_OBJECT
protected:
    InfoWindowBase(const QString& kind, int widthTwips, int heightTwips, WindowRegistry& windows);
    // "Esci" at its place in twips; it closes the window.
    QWidget* addEsci(int left, int top, int width, int height);

private:
    WindowRegistry& m_windows;
};

class AiutoWindow final : public InfoWindowBase
{
    Q_OBJECT
public:
    explicit AiutoWindow(WindowRegistry& windows);
};

class InfoWindow final : public InfoWindowBase
{
    Q_OBJECT
public:
    explicit InfoWindow(WindowRegistry& windows);
};

class InfoGeneraliWindow final : public InfoWindowBase
{
    Q_OBJECT
public:
    explicit InfoGeneraliWindow(WindowRegistry& windows);
};

class VentoWindow final : public InfoWindowBase
{
    Q_OBJECT
public:
    explicit VentoWindow(WindowRegistry& windows);
};

class RumoreWindow final : public InfoWindowBase
{
    Q_OBJECT
public:
    explicit RumoreWindow(WindowRegistry& windows);
};

class PalliniWindow final : public InfoWindowBase
{
    Q_OBJECT
public:
    explicit PalliniWindow(WindowRegistry& windows);

protected:
    void paintEvent(QPaintEvent* event) override;
};
