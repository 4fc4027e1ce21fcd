#include "edoc/nfe/U_ControleIcmsSt.h"

#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"

// No commit of its own: the undo commits or rolls back the whole row, give-back included, so a failed undo
// leaves the available units as they were.
void estornarControleIcmsStRetido(const std::string& sequencial_nota_saida) {
    auto controles = NewQuery(
        {"/*PRG# 6773*/ SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL"
         " FROM DURNA_VEN.CONTROLE_ICMSST_RETIDO C"
         " JOIN DURNA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"
         " AND IE.CODIGO_MATERIAL = C.CODIGO_MATERIAL"
         " WHERE C.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"});
    controles->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsString(sequencial_nota_saida);
    controles->Open();
    if (controles->IsEmpty() || controles->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value().AsFloat(0) <= 0)
        return;
    for (; !controles->Eof(); controles->Next()) {
        // The first control row of another outgoing note on the same purchase item, with what that item
        // has left once every other outgoing note's use is taken off.
        auto outras = NewQuery(
            {"/*PRG# 6773*/ SELECT C.ID_CONTROLE_ICMSST_RETIDO, IE.QUANTIDADE - (SELECT"
             " NVL(SUM(O.UNIDADES_UTILIZADAS), 0) FROM DURNA_VEN.CONTROLE_ICMSST_RETIDO O"
             " WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"
             " AND O.CODIGO_MATERIAL = C.CODIGO_MATERIAL"
             " AND O.SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL_NOTA_SAIDA) DISPONIVEIS"
             " FROM DURNA_VEN.CONTROLE_ICMSST_RETIDO C"
             " JOIN DURNA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"
             " AND IE.CODIGO_MATERIAL = C.CODIGO_MATERIAL"
             " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
             " AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL"
             " AND C.SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL_NOTA_SAIDA"
             " ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"});
        outras->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsString(sequencial_nota_saida);
        outras->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
            .SetAsString(controles->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsString());
        outras->ParamByName("CODIGO_MATERIAL")
            .SetAsString(controles->FieldByName("CODIGO_MATERIAL")->AsString());
        outras->Open();
        if (outras->IsEmpty())
            continue;
        const double disponiveis = outras->FieldByName("DISPONIVEIS")->Value().AsFloat(0);
        if (disponiveis <= 0)
            continue;
        auto grava = NewQuery({"BEGIN UPDATE DURNA_VEN.CONTROLE_ICMSST_RETIDO"
                               " SET UNIDADES_DISPONIVEIS = :UNIDADES_DISPONIVEIS"
                               " WHERE ID_CONTROLE_ICMSST_RETIDO = :ID_CONTROLE_ICMSST_RETIDO; END;"});
        grava->ParamByName("UNIDADES_DISPONIVEIS").SetAsFloat(disponiveis);
        grava->ParamByName("ID_CONTROLE_ICMSST_RETIDO")
            .SetAsString(outras->FieldByName("ID_CONTROLE_ICMSST_RETIDO")->AsString());
        grava->ExecSQL();
    }
}

void excluirControleIcmsStRetido(double sequencial_nota_saida) {
    auto q = NewQuery({"BEGIN DELETE FROM DURNA_VEN.CONTROLE_ICMSST_RETIDO"
                       " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA; END;"});
    q->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(sequencial_nota_saida);
    q->ExecSQL();
}
