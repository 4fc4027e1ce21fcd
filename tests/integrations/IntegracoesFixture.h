#pragma once
// A host database adopted by the data module, with registry rows written for the case.
#include <string>

#include "tests/frame/FrameDbFixture.h"

class IntegracoesFixture : public FrameDbFixture {
protected:
    void Api(int id, const std::string& nome, const std::string& url, const std::string& usuario = "",
             const std::string& senha = "", const std::string& token = "");
    void Recurso(int id, int api, const std::string& nome, const std::string& caminho);
    // The log rows, oldest first: id, resource, label, key, situation, pending flag, superseding id.
    std::vector<std::string> Logs();
    std::string Coluna(const std::string& coluna, int id_log);
};
