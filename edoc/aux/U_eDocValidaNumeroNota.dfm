inherited F_eDocValidaNumeroNota: TF_eDocValidaNumeroNota
  Width = 320
  Height = 150
  Caption = 'Formulário de Confirmação'
  Position = poScreenCenter
  object GroupBox1: TGroupBox
    Left = 8
    Top = 50
    Width = 296
    Height = 56
    Caption = 'Informe o Número da Nota'
    object Label1: TLabel
      Left = 12
      Top = 24
      Caption = 'Número'
    end
    object Edit1: TEdit
      Left = 70
      Top = 20
      Width = 200
      Height = 21
      TabOrder = 0
    end
  end
end
