// A pupil's "Send to class", step by step: the views of the room and of this
// machine are asked for two seconds; the result goes to the one that
// answered, or to the one the pupil picks where several did (neighbouring
// classrooms); where none did, the pupil types the address the projector
// shows, whose view is asked for its code the same way. Made at the first
// send, so a program that never sends opens no socket.
#pragma once

#include "classroom/class_finder.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

class QHostInfo;

// Why the pupil is asked for the view's address.
enum class AddressTrouble {
    NoViewAnswered, // no view answered the query to the room and this machine
    NotAnAddress, // what was typed is no host name or IPv4 address and port
    UnknownHost, // no computer of the name typed was found
    NoViewAtAddress, // nothing answered at the address typed
};

// What the pupil is asked on the way: each returns nothing if the pupil cancels.
struct DeliveryQuestions {
    // Several views answered: which code is the one on the projector.
    std::function<std::optional<qsizetype>(const QStringList& codes)> chooseView;
    // The address the view shows, saying why it is asked; `typed` is what
    // was typed last, empty the first time.
    std::function<std::optional<QString>(AddressTrouble why, const QString& typed)> askAddress;
};

// The view of that code confirmed the result with its number, or refused it.
struct Delivered {
    ClassCode code;
    ClassConfirmation confirmation;
};
// The result has reached that view before, under its number: not sent again.
struct SentBefore {
    ClassCode code;
    std::uint16_t number = 0;
};
struct NotDelivered {
    ClassCode code;
    SendFailure failure;
};
// The pupil cancelled a question.
struct Cancelled { };
using DeliveryOutcome = std::variant<Delivered, SentBefore, NotDelivered, Cancelled>;

class ClassDelivery : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const DeliveryOutcome& outcome)>;

    explicit ClassDelivery(QObject* parent = nullptr);

    // Sends the result (its code is the chosen view's) and hands over the
    // outcome; one delivery at a time.
    void deliver(const ClassResultMessage& result, DeliveryQuestions questions, Done done);
    bool busy() const { return static_cast<bool>(m_done); }

    // How long the views are given to answer a query.
    static constexpr int AnswerMilliseconds = 2000;

private:
    void viewsFound(const QList<FoundView>& views);
    void askForAddress(AddressTrouble why);
    void hostLookedUp(const QHostInfo& info, std::optional<quint16> port);
    void findAt(const QHostAddress& host, std::optional<quint16> port);
    void sendTo(const FoundView& view);
    void finish(const DeliveryOutcome& outcome);

    ClassFinder m_finder;
    ClassSender m_sender;
    ClassResultMessage m_result;
    DeliveryQuestions m_questions;
    Done m_done;
    // The address last typed; empty while the room's query is answered.
    QString m_typed;
    // Each result's id and the code of the view it reached, with the number
    // it got there.
    std::map<std::pair<std::uint64_t, std::string>, std::uint16_t> m_reached;
};
