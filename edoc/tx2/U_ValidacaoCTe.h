#pragma once
// The pre-send checks of a CT-e: its vehicles' capacity and states and the filled fields of each ICMS
// group it carries. Findings go to the manager's log box.
#include <functional>
#include <string>

#include "platform/db/DB.h"
#include "platform/vcl/Graphics.h"

using TEscreveLog = std::function<void(const std::string& texto, vcl::TColor cor)>;

// Over the CT-e's vehicle and tag rows (the TX2 queries, opened for the CT-e); `nome` names the CT-e in
// the messages. True when no red finding was written; one empty red line comes before the first.
bool validarTagsCTe(const std::string& nome, db::TDataSet& Q_TagsCTeVeiculos, db::TDataSet& Q_TagsCTe,
                    const TEscreveLog& exibirLog);
