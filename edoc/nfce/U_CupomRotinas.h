#pragma once
// Lookups of a point-of-sale receipt and the technical-note validity, run on the point-of-sale connection
// that a host sharing these units provides.
#include <memory>
#include <string>

#include "platform/db/FireDAC.h"
#include "platform/rtl/DateUtils.h"

// The point-of-sale context: its FireDAC connection to the host database and the transaction that the
// receipt operations start, confirm and undo on it. A point-of-sale host assigns it; nothing in this
// module does.
class TDM_PontoVenda {
public:
    TDM_PontoVenda() = default;
    ~TDM_PontoVenda();
    TDM_PontoVenda(const TDM_PontoVenda&) = delete;
    TDM_PontoVenda& operator=(const TDM_PontoVenda&) = delete;

    db::TFDConnection* FDConnection = nullptr;

    // A second connection of its own on the database of `dataBase` (same file, user and routines), kept as
    // FDConnection: the point of sale's transactions never mix with the module's.
    void ConectarAoLadoDe(db::TCustomConnection& dataBase);

    // Starts a transaction on FDConnection when none is active.
    void IniciaTransacaoFD();
    // Commits or rolls back the active transaction; nothing when none is.
    void ConfirmaTransacaoFD();
    void DesfazTransacaoFD();
    bool TransacaoAtivaFD() const;

private:
    std::unique_ptr<db::TFDConnection> propria_;
};
extern TDM_PontoVenda* DM_PontoVenda;

// The point of sale's FireDAC connection; raises when no host assigned one.
db::TFDConnection& ConexaoPDV();

// The database's date and time on the point of sale's connection.
rtl::TDateTime DataHoraServidorPDV();
// The receipt's company; 0 when the receipt does not exist.
double empresaDoCupom(double id_cupom);
// The code of the receipt's document model; empty when there is none.
std::string modeloDocumentoCupom(double id_cupom);
// The receipt's order category; 0 when it has none.
double categoriaPedidoCupom(double id_cupom);
// The intermediary's CNPJ and the seller's profile there of a point-of-sale order category; empty when
// the category does not exist or names none.
std::string cnpjIntermediadorCategoria(double categoria);
std::string identificacaoPerfilCategoria(double categoria);
// The date from which a technical note applies (DURNA_PDV.DATAVIGENCIANOTATECNICA).
rtl::TDateTime dataVigenciaNotaTecnicaPDV(const std::string& codigo, const std::string& modelo,
                                          const std::string& ambiente, double versao, double empresa);

namespace TextosCupom {
inline constexpr const char* kSemConexaoPDV = "A conexão do ponto de venda não foi informada.";
} // namespace TextosCupom
