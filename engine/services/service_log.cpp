#include "engine/services/service_log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "engine/log/log.h"
#include "engine/settings/data_folder.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct LogState {
    std::vector<ServiceCall> calls;
    bool fileEnabled = true;
    bool reportedFailure = false;
};

LogState& state() {
    static LogState s;
    return s;
}

void append(const ServiceCall& c) {
    LogState& s = state();
    const auto path = ServiceLog::file();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    nlohmann::json line = {
        {"time", c.time}, {"frame", c.frame}, {"service", c.service}, {"call", c.call}, {"args", c.args}};
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out || !out.flush()) {
        if (!s.reportedFailure) Log::error("ServiceLog: cannot append to " + path.string());
        s.reportedFailure = true;
    }
}

}  // namespace

std::string ServiceCall::text() const {
    std::string out = service + "." + call + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i];
    }
    return out + ")";
}

void ServiceLog::record(std::string service, std::string call, std::vector<std::string> args) {
    ServiceCall c;
    c.service = std::move(service);
    c.call = std::move(call);
    c.args = std::move(args);
    c.time = Time::unscaledTime();
    c.frame = Time::frameCount();
    if (state().fileEnabled) append(c);
    state().calls.push_back(std::move(c));
}

const std::vector<ServiceCall>& ServiceLog::calls() {
    return state().calls;
}

std::vector<ServiceCall> ServiceLog::callsOf(const std::string& service) {
    std::vector<ServiceCall> out;
    for (const auto& c : state().calls)
        if (c.service == service) out.push_back(c);
    return out;
}

std::vector<std::string> ServiceLog::texts(const std::string& service) {
    std::vector<std::string> out;
    for (const auto& c : state().calls)
        if (service.empty() || c.service == service) out.push_back(c.text());
    return out;
}

void ServiceLog::clear() {
    state().calls.clear();
}

void ServiceLog::setFileEnabled(bool on) {
    state().fileEnabled = on;
}
bool ServiceLog::fileEnabled() {
    return state().fileEnabled;
}
std::filesystem::path ServiceLog::file() {
    return dataFolder() / "analytics.jsonl";
}

void ServiceLog::reset() {
    state() = LogState();
}

}  // namespace engine
