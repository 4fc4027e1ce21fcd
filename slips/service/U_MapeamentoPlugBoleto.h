#pragma once
// The slip service's field names for the columns of a titles dataset, and the two JSON bodies built from
// them: the inclusion array of a batch and the print request.
#include <string>
#include <vector>

namespace db {
class TDataSet;
}

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, TJSONTipoCampo ATipoDoCampoJSon,
                     std::string ANomeColunaAPI)
        : FNomeColunaDataSet(std::move(ANomeColunaDataSet)), FNomeColunaAPI(std::move(ANomeColunaAPI)),
          FTipoDoCampoJSON(ATipoDoCampoJSon) {}

    const std::string& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const std::string& NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetNomeColunaDataSet(const std::string& v) { FNomeColunaDataSet = v; }
    void SetNomeColunaAPI(const std::string& v) { FNomeColunaAPI = v; }
    void SetTipoDoCampoJSON(TJSONTipoCampo v) { FTipoDoCampoJSON = v; }

private:
    std::string FNomeColunaDataSet;
    std::string FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// One list of mappings in its order; the key of an item is its dataset column (or, for the lists that
// only name the service's fields, that field).
struct TItemMapeamento {
    std::string Chave;
    TDeDadosParaJSON Mapeamento;
};
using TListaMapeamento = std::vector<TItemMapeamento>;

// The five lists, filled when the module loads and released when it goes.
const TListaMapeamento& MapeamentoInclusaoBoleto();
const TListaMapeamento& MapeamentoImpressaoBoleto();
const TListaMapeamento& MapeamentoCedente();
const TListaMapeamento& MapeamentoConta();
const TListaMapeamento& MapeamentoConvenio();
void CriarMapeamentosPlugBoleto();
void LiberarMapeamentosPlugBoleto();

// The inclusion array of every title of the dataset (from its first), each with its slip messages taken
// from the observation dataset; empty without a titles dataset. A column that cannot be converted raises.
std::string MontarJsonBoletosPlugBoleto(db::TDataSet* Titulos, const TListaMapeamento& Mapeamento,
                                        db::TDataSet* Observacao);
// The print request of the current title for the given integration ids.
std::string MontarJsonImpressaoPlugBoleto(db::TDataSet& Titulos, const TListaMapeamento& Mapeamento,
                                          const std::vector<std::string>& IdsIntegracao);
// The eight slip messages of the current title: its observation's tags filled, cut at its points.
std::vector<std::string> MensagensBoleto(db::TDataSet& Titulos, db::TDataSet* Observacao);
