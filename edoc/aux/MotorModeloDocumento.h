#pragma once
// What both document-model windows share: the model's data queries as stored, the clean-up of a run's
// components, and the report of a report model read from its template text.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "platform/rtl/Classes.h"

struct TConsultaModelo {
    double id = 0;
    std::string nome;
    std::string comando;
    std::string nomeMaster; // empty for a top-level query
};

// The data queries of the model (lookups left out), top-level ones first.
std::vector<TConsultaModelo> ConsultasDoModelo(double idModelo);
// The names of the model's top-level data queries, in stored order.
std::vector<std::string> ConsultasPrincipaisDoModelo(double idModelo);

// Frees the components of `dono` named each prefix followed by each data query's name of the model, so
// that the names can be made again (liberaConsultas).
void LiberaConsultasModelo(rtl::TComponent& dono, double idModelo,
                           std::initializer_list<const char*> prefixos);

// A fresh report owned by `dono` in place of the previous one (novoRelatorio): a report model's template
// is a band report written as text, read with the data sets `dono`'s report owns.
report::TQuickRep* NovoRelatorioModelo(rtl::TComponent& dono, report::TQuickRep*& atual);
// Opens the report's pipelines (the model's queries it owns), as a pipeline opens its data source itself.
void AbrePipelinesModelo(report::TQuickRep& relatorio);

namespace TextosModeloDocumento {
inline constexpr const char* kAdvertencia = ".:: Advertência ::.";
inline constexpr const char* kAviso = ".:: Aviso ::.";
inline constexpr const char* kInformeModelo = "Informe um modelo antes !!!";
inline constexpr const char* kProblemasModelo =
    "Problemas ao buscar o modelo. Verifique o cadastro de modelos!";
inline constexpr const char* kNaoLocalizado = "Atenção! Documento não localizado. Por favor verifique.";
inline constexpr const char* kNenhumSoftware =
    "Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft "
    "Office ou OpenOffice";
inline constexpr const char* kIniciaWord =
    "Não foi possível iniciar o Microsoft Word.\r\nVerifique se este software está instalado!";
inline constexpr const char* kIniciaOpenOffice =
    "Não foi possível iniciar o OpenOffice.\r\nVerifique se este software está instalado!";
inline constexpr const char* kModeloWord = "Não foi possível acessar o modelo do Microsoft "
                                           "Word.\r\nVerifique se existe layout do modelo cadastrado ou "
                                           "se o mesmo não está sendo visualizado!";
inline constexpr const char* kModeloOpenOffice =
    "Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do modelo cadastrado ou "
    "se "
    "o mesmo não está sendo visualizado!";
inline constexpr const char* kConcluido = "Processo Concluído!";
inline constexpr const char* kNenhum = "<Nenhum>";
} // namespace TextosModeloDocumento
