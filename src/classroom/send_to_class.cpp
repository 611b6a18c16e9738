// Send to class: the result FIT shows goes, without a name, to the class
// view on the projector, and the window says the number the view gave it.
#include "app/window/form1.h"

#include "app/runtime/isotope_table.h"
#include "app/runtime/runtime_services.h"
#include "classroom/class_delivery.h"

#include <QRandomGenerator>

namespace {

QString codeOf(const ClassCode& code)
{
    return QString::fromStdString(code.text());
}

QString addressQuestion(AddressTrouble why, const QString& typed)
{
    const QString ask = Form1::tr("Type the address the class view shows under its code, "
                                  "for example 192.168.1.20 port 38641:");
    switch (why) {
    case AddressTrouble::NoViewAnswered:
        return Form1::tr("No class view answered: the network may hide it.") + u'\n' + ask;
    case AddressTrouble::NotAnAddress:
        return Form1::tr("\"%1\" is not an address.").arg(typed) + u'\n' + ask;
    case AddressTrouble::UnknownHost:
        return Form1::tr("No computer called %1 was found.").arg(typed) + u'\n' + ask;
    case AddressTrouble::NoViewAtAddress:
        return Form1::tr("No class view answered at %1.").arg(typed) + u'\n' + ask;
    }
    return ask;
}

QString confirmationText(const ClassCode& code, const ClassConfirmation& confirmation)
{
    switch (confirmation.status) {
    case ConfirmationStatus::Numbered:
        return Form1::tr("Sent to class %1 as result %2").arg(codeOf(code)).arg(confirmation.number);
    case ConfirmationStatus::AlreadyHeld:
        break;
    case ConfirmationStatus::RoundFull:
        return Form1::tr("Class %1 is full: the teacher can start a new round").arg(codeOf(code));
    case ConfirmationStatus::TooMany:
        return Form1::tr("Class %1 takes no more results from this network this minute: "
                         "try again in a minute")
            .arg(codeOf(code));
    }
    return Form1::tr("Already sent to class %1 as result %2")
        .arg(codeOf(code))
        .arg(confirmation.number);
}

QString failureText(const ClassCode& code, SendFailure failure)
{
    switch (failure) {
    case SendFailure::Closed:
        return Form1::tr("Class %1 has closed: its view takes no more results").arg(codeOf(code));
    case SendFailure::Unreachable:
        break;
    }
    return Form1::tr("Class %1 cannot be reached: the network does not let the result through")
        .arg(codeOf(code));
}

// What the window says of a delivery; nothing once the pupil has cancelled.
std::optional<QString> deliveryText(const DeliveryOutcome& outcome)
{
    if (const auto* delivered = std::get_if<Delivered>(&outcome))
        return confirmationText(delivered->code, delivered->confirmation);
    if (const auto* before = std::get_if<SentBefore>(&outcome))
        return confirmationText(
            before->code, {0, ConfirmationStatus::AlreadyHeld, before->number});
    if (const auto* failed = std::get_if<NotDelivered>(&outcome))
        return failureText(failed->code, failed->failure);
    return std::nullopt;
}

std::uint64_t newResultId()
{
    // Not the run's draws, which a seed repeats: two pupils' ids must differ.
    std::uint64_t id = 0;
    while (id == 0)
        id = QRandomGenerator::system()->generate64();
    return id;
}

} // namespace

void Form1::sendToClass()
{
    if (!m_shownFit || !m_runIsotope) {
        m_services.ShowMessage(
            tr("Press FIT first: the half-life it shows is what goes to the class.").toStdString(),
            MessageStyle::OkOnly);
        return;
    }
    if (m_classDelivery && m_classDelivery->busy()) {
        say(tr("Still sending to the class"));
        return;
    }
    if (!m_resultId)
        m_resultId = newResultId();
    ClassResultMessage result;
    result.id = *m_resultId;
    result.isotope = static_cast<std::uint8_t>(*m_runIsotope);
    result.halfLife = m_shownFit->halfLife;
    result.uncertainty = m_shownFit->uncertainty;
    result.intervals = m_shownFit->intervals;
    result.fitA = m_shownFit->amplitude;
    result.fitB = m_shownFit->slope;
    // A view would drop it unseen; the pupil is told here instead.
    if (!isPlausibleResult(result)) {
        m_services.ShowMessage(tr("This half-life is outside what a run of %1 can give: "
                                  "the class view would not take it.")
                                   .arg(QString::fromUtf8(IsotopeTable[*m_runIsotope].listText))
                                   .toStdString(),
            MessageStyle::OkOnly);
        return;
    }
    if (!m_classDelivery)
        m_classDelivery = new ClassDelivery(this);
    say(tr("Looking for the class view"));
    DeliveryQuestions questions;
    questions.chooseView = [this](const QStringList& codes) -> std::optional<qsizetype> {
        std::vector<std::string> texts;
        for (const QString& code : codes)
            texts.push_back(code.toStdString());
        const auto chosen = m_services.ChooseClassView(
            tr("Several class views answered. Choose the code shown on the projector:")
                .toStdString(),
            texts);
        if (!chosen)
            return std::nullopt;
        return static_cast<qsizetype>(*chosen);
    };
    questions.askAddress = [this](AddressTrouble why, const QString& typed) {
        const auto address = m_services.AskClassAddress(
            addressQuestion(why, typed).toStdString(), typed.toStdString());
        return address ? std::optional<QString>(QString::fromStdString(*address)) : std::nullopt;
    };
    m_classDelivery->deliver(result, std::move(questions), [this](const DeliveryOutcome& outcome) {
        if (const std::optional<QString> text = deliveryText(outcome))
            m_services.ShowMessage(text->toStdString(), MessageStyle::OkOnly);
    });
}
