#pragma once
// The recorded field changes of one note: who changed which column of which table, from which value to
// which, and when.
#include <string>

#include "forms/notes/U_HistoricoAlteracaoNFEntrada.dfm.h"
#include "frame/C_Form.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBGrids.h"

class TF_HistoricoAlteracaoNFEntrada : public TF_Single_Form,
                                       public TF_HistoricoAlteracaoNFEntrada_Components {
public:
    explicit TF_HistoricoAlteracaoNFEntrada(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_HistoricoAlteracaoNFEntrada"; }

    double SequencialNota() const { return FSequencialNota; }
    void SetSequencialNota(double Value) { FSequencialNota = Value; }

    void FormShow(rtl::TObject* Sender);
    void Q_HistoricoBeforeOpen(db::TDataSet* DataSet);
    void DBGrid1TitleClick(vcl::TColumn* Column);

private:
    double FSequencialNota = 0;
};

namespace TextosHistorico {
inline constexpr const char* kSQL = "/*PRG# 6773*/ SELECT * FROM (\n"
                                    "SELECT H.DATA, H.USUARIO, H.NOME_TABELA, H.NOME_CAMPO,\n"
                                    "       SUBSTR(H.VALOR_ANTERIOR, 1, 255) VALOR_ANTERIOR,\n"
                                    "       SUBSTR(H.VALOR_NOVO, 1, 255) VALOR_NOVO\n"
                                    "  FROM DURNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA H\n"
                                    " WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                                    " ORDER BY H.DATA, H.NOME_TABELA, H.NOME_CAMPO\n"
                                    ")";
} // namespace TextosHistorico
