#include "classroom/class_delivery.h"

#include "classroom/typed_address.h"

#include <QHostInfo>

ClassDelivery::ClassDelivery(QObject* parent) : QObject(parent), m_finder(this), m_sender(this)
{
}

void ClassDelivery::deliver(const ClassResultMessage& result, DeliveryQuestions questions, Done done)
{
    m_result = result;
    m_questions = std::move(questions);
    m_done = std::move(done);
    m_typed.clear();
    m_finder.find(std::nullopt, AnswerMilliseconds,
        [this](const QList<FoundView>& views) { viewsFound(views); });
}

void ClassDelivery::viewsFound(const QList<FoundView>& views)
{
    if (views.isEmpty()) {
        askForAddress(m_typed.isEmpty() ? AddressTrouble::NoViewAnswered
                                         : AddressTrouble::NoViewAtAddress);
        return;
    }
    if (views.size() == 1) {
        sendTo(views.constFirst());
        return;
    }
    QStringList codes;
    for (const FoundView& view : views)
        codes.append(QString::fromStdString(view.code.text()));
    const std::optional<qsizetype> chosen = m_questions.chooseView(codes);
    if (!chosen || *chosen < 0 || *chosen >= views.size()) {
        finish(Cancelled{});
        return;
    }
    sendTo(views.at(*chosen));
}

void ClassDelivery::askForAddress(AddressTrouble why)
{
    for (;;) {
        const std::optional<QString> typed = m_questions.askAddress(why, m_typed);
        if (!typed) {
            finish(Cancelled{});
            return;
        }
        m_typed = typed->trimmed();
        const std::optional<TypedAddress> address = parseTypedAddress(m_typed.toStdString());
        if (!address) {
            why = AddressTrouble::NotAnAddress;
            continue;
        }
        const std::optional<quint16> port = address->port;
        const QString host = QString::fromStdString(address->host);
        // An address is asked at once: Qt would look its name up first.
        if (const QHostAddress ipv4(host); ipv4.protocol() == QAbstractSocket::IPv4Protocol) {
            findAt(ipv4, port);
            return;
        }
        // A name is looked up without holding the window up.
        QHostInfo::lookupHost(
            host, this, [this, port](const QHostInfo& info) { hostLookedUp(info, port); });
        return;
    }
}

void ClassDelivery::hostLookedUp(const QHostInfo& info, std::optional<quint16> port)
{
    for (const QHostAddress& host : info.addresses()) {
        if (host.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        findAt(host, port);
        return;
    }
    askForAddress(AddressTrouble::UnknownHost);
}

void ClassDelivery::findAt(const QHostAddress& host, std::optional<quint16> port)
{
    m_finder.findAt(host, port, AnswerMilliseconds,
        [this](const QList<FoundView>& views) { viewsFound(views); });
}

void ClassDelivery::sendTo(const FoundView& view)
{
    const auto reached = m_reached.find({m_result.id, view.code.text()});
    if (reached != m_reached.end()) {
        finish(SentBefore{view.code, reached->second});
        return;
    }
    m_result.code = view.code;
    m_sender.send(view, m_result, [this, code = view.code](const ClassSender::Outcome& outcome) {
        if (const auto* failure = std::get_if<SendFailure>(&outcome)) {
            finish(NotDelivered{code, *failure});
            return;
        }
        const auto& confirmation = std::get<ClassConfirmation>(outcome);
        const bool numbered = confirmation.status == ConfirmationStatus::Numbered
            || confirmation.status == ConfirmationStatus::AlreadyHeld;
        if (numbered)
            m_reached[{m_result.id, code.text()}] = confirmation.number;
        finish(Delivered{code, confirmation});
    });
}

void ClassDelivery::finish(const DeliveryOutcome& outcome)
{
    if (m_done)
        std::exchange(m_done, nullptr)(outcome);
}
