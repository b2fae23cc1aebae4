#pragma once

// A recording double of the open-file dialog: it keeps every request and answers from a script.

#include "app/services/open_file_dialog.h"

#include <deque>
#include <vector>

class RecordingOpenFileDialog final : public OpenFileDialogService
{
public:
    std::optional<QString> chooseExistingFile(const OpenFileRequest& request) override
    {
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<OpenFileRequest> requests;
    std::deque<std::optional<QString>> answers;  // nothing: cancelled; so when the script ran out
};
