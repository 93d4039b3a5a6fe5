// Logging out, `kill` and Ctrl+C in the starting terminal end the program the
// way the window's close box does, so the settings are written.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vetrana {

class CloseOnSignal : public QObject {
    Q_OBJECT

  public:
    // Watches SIGTERM, SIGHUP and SIGINT from now on and runs `close` on the
    // user-interface thread at the first of them; a second signal ends the
    // program at once. One watcher per process.
    explicit CloseOnSignal(std::function<void()> close, QObject* parent = nullptr);
    ~CloseOnSignal() override;

  private:
    void Arrived();

    std::function<void()> close_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vetrana
