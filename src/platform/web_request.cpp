/*
 * Drives one curl transfer through a multi handle, so that a poll does what can be done at once
 * and returns. The constructor prepares the transfer, and Poll moves it on. Received bytes collect
 * in the body until curl reports the end, which Poll turns into an outcome and, on failure, a
 * text.
 */
#include "platform/web_request.h"

#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

namespace {

constexpr long kTimeoutSeconds = 30;
constexpr long kMostRedirects = 5;
// This is 33554432 bytes; a body of exactly that size still passes.
constexpr size_t kLargestBody = 32 << 20;
constexpr long kFirstErrorStatus = 400;

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;  // ends the transfer with an error
    body.append(bytes, count);
    return count;
}

}  // namespace

struct WebRequest::Transfer {
    ~Transfer() {
        // The order matters: the easy handle leaves the multi handle before either is cleaned up,
        // and the form it reads from is freed after it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_mime_free(form);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_mime* form = nullptr;
};

WebRequest::WebRequest(const std::string& url, const std::vector<FormField>& form)
    : _transfer(std::make_unique<Transfer>()) {
    CURL* easy = _transfer->easy;
    if (!easy || !_transfer->multi) throw std::runtime_error("Cannot start a web request");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendToBody);
    // curl keeps this address, so the request must not move. The declared destructor and the
    // unique_ptr member rule out both moves and copies.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);

    if (!form.empty()) {
        _transfer->form = curl_mime_init(easy);
        for (const FormField& field : form) {
            curl_mimepart* part = curl_mime_addpart(_transfer->form);
            curl_mime_name(part, field.name.c_str());
            // curl copies the content, as it does the names and the URL, so the caller's form may
            // go once the constructor returns.
            curl_mime_data(part, field.content.data(), field.content.size());
            if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
            if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, _transfer->form);
    }
    curl_multi_add_handle(_transfer->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (_outcome != Outcome::Running) return true;
    int unused = 0;
    const CURLMcode progress = curl_multi_perform(_transfer->multi, &unused);
    const CURLMsg* end = curl_multi_info_read(_transfer->multi, &unused);
    if (progress == CURLM_OK && !end) return false;

    long status = 0;
    curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    // Without an end message the multi handle itself has failed, as the harmless case returned
    // above, so the error is in `progress`.
    if (!end || end->data.result != CURLE_OK) {
        _outcome = Outcome::NetworkError;
        _errorText = end ? curl_easy_strerror(end->data.result) : curl_multi_strerror(progress);
    } else if (status >= kFirstErrorStatus) {
        // For curl such a transfer succeeded, so the body holds whatever the server sent with the
        // error.
        _outcome = Outcome::ErrorStatus;
        _errorText = fmt::format("HTTP status {}", status);
    } else {
        _outcome = Outcome::Succeeded;
    }
    return true;
}
