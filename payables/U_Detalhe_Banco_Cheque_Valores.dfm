inherited F_Detalhe_Banco_Cheque_Valores: TF_Detalhe_Banco_Cheque_Valores
  Caption = 'Detalhes do Valor...'
  inherited DBEdtLinha: TDBEdit
    DataField = 'LINHA_VALOR'
  end
  inherited DBEdtColuna: TDBEdit
    DataField = 'COLUNA_VALOR'
  end
end
