inherited F_Detalhe_Banco_Cheque_Vencimento: TF_Detalhe_Banco_Cheque_Vencimento
  Caption = 'Detalhes Vencimento'
  inherited DBEdtLinha: TDBSpinEdit
    DataField = 'LINHA_VENCIMENTO'
  end
  inherited DBEdtColuna: TDBSpinEdit
    DataField = 'COLUNA_VENCIMENTO'
  end
  object lblDescricao: TLabel
    Left = 16
    Top = 96
    Width = 60
    Height = 14
    Caption = 'Descrição'
  end
  object DbDescricao: TDBEdit
    Left = 16
    Top = 112
    Width = 200
    Height = 21
    DataSource = DS_Banco
    DataField = 'DESCRICAO_VENCIMENTO'
  end
end
