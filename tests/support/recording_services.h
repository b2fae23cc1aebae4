#pragma once

// Recording doubles of the services, for window tests: they keep what was shown or printed and
// answer questions from a script.

#include "app/services/messages.h"
#include "app/services/printer.h"

#include <QImage>
#include <QStringList>

#include <deque>
#include <vector>

class RecordingMessages final : public MessageService
{
public:
    struct Shown
    {
        Message message;
        Buttons buttons;
    };

    Answer show(const Message& message, Buttons buttons = Buttons::Ok) override
    {
        shown.push_back({message, buttons});
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (answers.empty())
            return Answer::No;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // "[title] text (icon)" per message shown, in order.
    [[nodiscard]] QStringList lines() const
    {
        QStringList out;
        for (const Shown& s : shown)
            out << QString::fromStdString(Describe(Effect{s.message}));
        return out;
    }

    std::vector<Shown> shown;
    std::deque<Answer> answers; // for Yes/No questions; No when the script has run out
};

class RecordingPrinter final : public PrinterService
{
public:
    PrintOutcome printImage(const QImage& image) override
    {
        if (!available)
            return NoDefaultPrinter();
        images.push_back(image);
        return {true, QStringLiteral("Test"), {}};
    }

    PrintOutcome printDocument(const PrintDocument& document) override
    {
        if (!available)
            return NoDefaultPrinter();
        documents.push_back(document);
        return {true, QStringLiteral("Test"), {}};
    }

    // The last document, one line per entry (see Describe).
    [[nodiscard]] QStringList lastDocument() const
    {
        QStringList out;
        if (!documents.empty()) {
            for (const std::string& line : Describe(documents.back()))
                out << QString::fromStdString(line);
        }
        return out;
    }

    bool available = true;
    std::vector<QImage> images;
    std::vector<PrintDocument> documents;
};
