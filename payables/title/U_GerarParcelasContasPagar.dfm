inherited F_GerarParcelasContasPagar: TF_GerarParcelasContasPagar
  Width = 420
  Height = 330
  Caption = 'Gerar Parcelas Contas Pagar'
  object Label1: TLabel
    Left = 16
    Top = 52
    Width = 60
    Height = 14
    Caption = 'Parcelas'
  end
  object Edit1: TEdit
    Left = 16
    Top = 68
    Width = 60
    Height = 21
  end
  object AdrockRadioGroup1: TRadioGroup
    Left = 96
    Top = 48
    Width = 140
    Height = 80
    Caption = 'Vencimento'
    Items.Strings = (
      'Data Fixa'
      'Dia Fixo'
      'Projeção Dias')
    ItemIndex = 2
  end
  object cxDateEdit1: TDateEdit
    Left = 248
    Top = 68
    Width = 100
    Height = 21
    Visible = False
  end
  object Label2: TLabel
    Left = 248
    Top = 52
    Width = 40
    Height = 14
    Caption = 'Prazo'
  end
  object Edit2: TEdit
    Left = 248
    Top = 68
    Width = 60
    Height = 21
    Text = '30'
  end
  object edtDiaFixo: TNumEdit
    Left = 248
    Top = 68
    Width = 60
    Height = 21
    Decimals = 0
    Visible = False
  end
  object cxRadioGroup1: TRadioGroup
    Left = 16
    Top = 136
    Width = 220
    Height = 44
    Caption = 'Origem'
    Columns = 2
    Items.Strings = (
      'Manter  Origem'
      'Previsão')
    ItemIndex = 0
  end
  object Label4: TLabel
    Left = 248
    Top = 140
    Width = 80
    Height = 14
    Caption = 'Valor Parcela'
  end
  object Label7: TLabel
    Left = 248
    Top = 156
    Width = 120
    Height = 14
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object Label5: TLabel
    Left = 16
    Top = 188
    Width = 110
    Height = 14
    Caption = 'Valor Total Parcela'
  end
  object Label6: TLabel
    Left = 136
    Top = 188
    Width = 80
    Height = 14
    Caption = 'Valor Contrato'
  end
  object Label8: TLabel
    Left = 224
    Top = 188
    Width = 20
    Height = 14
    Caption = '--'
  end
  object DBText1: TDBText
    Left = 248
    Top = 188
    Width = 100
    Height = 14
    DataField = 'VALOR'
  end
  object Panel2: TPanel
    Left = 0
    Top = 210
    Width = 420
    Height = 60
    Align = alBottom
    BevelOuter = bvNone
    Visible = False
    object Label9: TLabel
      Left = 16
      Top = 6
      Width = 40
      Height = 14
      Caption = 'Local'
    end
    object EditEmpresaLocal: TEdit
      Left = 16
      Top = 22
      Width = 50
      Height = 21
    end
    object B_Local: TSpeedButton
      Left = 68
      Top = 22
      Width = 22
      Height = 21
      Caption = '...'
    end
    object Label10: TLabel
      Left = 96
      Top = 26
      Width = 180
      Height = 14
    end
    object Label3: TLabel
      Left = 290
      Top = 6
      Width = 60
      Height = 14
      Caption = 'Emissão'
    end
    object cxDateEdit2: TDateEdit
      Left = 290
      Top = 22
      Width = 100
      Height = 21
    end
  end
  object B_OK: TButton
    Left = 310
    Top = 276
    Width = 90
    Height = 25
    Caption = '&OK'
    Hint = 'Grava e fecha a tela'
    ShowHint = True
  end
end
