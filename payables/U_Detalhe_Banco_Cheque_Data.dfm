inherited F_Detalhe_Banco_Cheque_Data: TF_Detalhe_Banco_Cheque_Data
  Caption = 'Detalhes da Cidade e Data...'
  inherited DBEdtLinha: TDBSpinEdit
    DataField = 'LINHA_DATA'
  end
  inherited DBEdtColuna: TDBSpinEdit
    DataField = 'COLUNA_DATA'
  end
end
