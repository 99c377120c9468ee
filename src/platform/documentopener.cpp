#include "platform/documentopener.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

class OpenerProcess final : public QProcess {
public:
    explicit OpenerProcess(std::function<void()> failed)
        : QProcess(QCoreApplication::instance()), m_failed(std::move(failed))
    {
        // The opener's complaints ("no method available") reach the terminal, as the user's own
        // xdg-open would print them.
        setProcessChannelMode(QProcess::ForwardedChannels);
        connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                end(true);
        });
        // A crash is reported here as well as by errorOccurred: it counts once.
        connect(this, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
            end(status == QProcess::CrashExit || exitCode != 0);
        });
    }

    // An opener still running when the application ends is killed with it (its viewer lives
    // on); that ending is no failure to report.
    ~OpenerProcess() override { disconnect(); }

private:
    void end(bool failure)
    {
        disconnect();
        deleteLater();
        // Moved out first: a message box shown by `failed` runs its own event loop.
        const std::function<void()> failed = std::move(m_failed);
        if (failure)
            failed();
    }

    std::function<void()> m_failed;
};

} // namespace

void startDocumentOpener(const QString& path, std::function<void()> failed)
{
    (new OpenerProcess(std::move(failed)))->start(QStringLiteral("xdg-open"), {path});
}
