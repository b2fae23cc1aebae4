#pragma once

// The start-up window: the program's name, the rifle and the compass in a green frame, for one and
// a half seconds; then the main menu takes its place.

#include <QWidget>

#include <memory>

struct AppContext;
namespace Ui { class inizio; }

class InizioWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit InizioWindow(AppContext& context);
    ~InizioWindow() override;

    static constexpr int StartUpMilliseconds = 1500;

private:
    void onTimer1Timeout();

    AppContext& m_context;
    std::unique_ptr<Ui::inizio> m_ui;
};
