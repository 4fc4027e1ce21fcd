#pragma once
// What the supply-item form's allocation tab reaches of the allocation-row dialog
// (TF_NotasEntradaDetalheItemObjetoCustoDetalhe): the sources its controls show, its opening on a row and the
// checks before a row is stored. The dialog's unit implements it.
#include <memory>

namespace db {
class TDataSet;
class TDataSource;
class TQuery;
class TSQLDataSet;
} // namespace db
namespace rtl {
class TComponent;
}

class IObjetoCustoDialogo {
public:
    virtual ~IObjetoCustoDialogo() = default;
    // The data controls edit the rows of `linhas` and show the totals of `totais`, which the dialog reopens
    // through `consultaTotais`.
    virtual void LigaFontes(db::TDataSource* linhas, db::TDataSource* totais, db::TQuery* consultaTotais) = 0;
    // Edits the current allocation row of the item of the note's header.
    virtual void Altera(db::TDataSet* nota, db::TDataSet* item, db::TSQLDataSet* linhas) = 0;
    // The defaults and checks of a row before it is stored; a refusal shows its message and aborts.
    virtual void RegrasGravacao(db::TDataSet& Linha) = 0;
};

// The dialog, kept in F_NotasEntradaDetalheItemObjetoCustoDetalhe (owned by `owner`) while the holder lives.
std::unique_ptr<IObjetoCustoDialogo> CriaObjetoCustoDialogo(rtl::TComponent* owner);
