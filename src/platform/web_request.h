// One HTTP request that goes on a little at each `Poll` and never blocks.
//
// It speaks http and https only, also after a redirect, verifies certificates, and gives up after
// 30 seconds or 32 MB.
#pragma once

#include <memory>
#include <string>
#include <vector>

class WebRequest {
public:
    /// A part of a multipart form; with a file name it is a file.
    struct FormField {
        std::string name;
        std::string content;
        std::string fileName = {};
        std::string contentType = {};
    };

    enum class Outcome { Running, Succeeded, NetworkError, ErrorStatus };

    /// A GET, or with a form a POST.
    explicit WebRequest(const std::string& url, const std::vector<FormField>& form = {});
    ~WebRequest();

    /// True once the request has ended.
    bool Poll();

    Outcome GetOutcome() const { return _outcome; }
    const std::string& Body() const { return _body; }
    const std::string& ErrorText() const { return _errorText; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> _transfer;
    Outcome _outcome = Outcome::Running;
    std::string _body;
    std::string _errorText;
};
