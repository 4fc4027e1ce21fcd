inherited F_Rel_Nota_Avulsa_Certificado_Inspecao: TF_Rel_Nota_Avulsa_Certificado_Inspecao
  Width = 560
  Height = 420
  Caption = 'Parâmetros de Impressão do Certificado / Guia'
  Position = poScreenCenter
  object Q_Relatorio: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Verifica_Imprime_Dados: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Parametros: TQuery
    DatabaseName = 'Data_Base'
  end
  object lblSerie: TLabel
    Left = 12
    Top = 56
    Caption = 'Série'
  end
  object edSerie: TEdit
    Left = 12
    Top = 72
    Width = 60
    TabOrder = 0
  end
  object lblGraus: TLabel
    Left = 84
    Top = 56
    Caption = 'Graus'
  end
  object edGrau1: TEdit
    Left = 84
    Top = 72
    Width = 50
    TabOrder = 1
  end
  object edGrau2: TEdit
    Left = 138
    Top = 72
    Width = 70
    Text = 'GRAUS'
    TabOrder = 2
  end
  object lblVias: TLabel
    Left = 220
    Top = 56
    Caption = 'Vias'
  end
  object edVias: TEdit
    Left = 220
    Top = 72
    Width = 50
    TabOrder = 3
  end
  object lblHoraLacre: TLabel
    Left = 282
    Top = 56
    Caption = 'Hora Lacre'
  end
  object edHoraLacre: TDateTimePicker
    Left = 282
    Top = 72
    Width = 90
    Kind = dtkTime
    Format = 'HH:mm'
    TabOrder = 4
  end
  object lblNumeroLacre: TLabel
    Left = 384
    Top = 56
    Caption = 'Número Lacre'
  end
  object edNumeroLacre: TEdit
    Left = 384
    Top = 72
    Width = 160
    TabOrder = 5
  end
  object lblMeioTransporte: TLabel
    Left = 12
    Top = 104
    Caption = 'Meio Transporte'
  end
  object edMeioTransporte: TEdit
    Left = 12
    Top = 120
    Width = 300
    CharCase = ecUpperCase
    TabOrder = 6
  end
  object lblPlaca: TLabel
    Left = 324
    Top = 104
    Caption = 'Placa'
  end
  object edPlaca: TEdit
    Left = 324
    Top = 120
    Width = 100
    CharCase = ecUpperCase
    TabOrder = 7
  end
  object LblSIF: TLabel
    Left = 436
    Top = 104
    Caption = 'SIF'
  end
  object EdtSif: TEdit
    Left = 436
    Top = 120
    Width = 108
    TabOrder = 8
  end
  object lblEstabelecimentoOrigem: TLabel
    Left = 12
    Top = 152
    Caption = 'Estabelecimento de Origem'
  end
  object edtEstabelecimentoOrigem: TEdit
    Left = 12
    Top = 168
    Width = 532
    CharCase = ecUpperCase
    TabOrder = 9
  end
  object lblObservacoes: TLabel
    Left = 12
    Top = 200
    Caption = 'Observações'
  end
  object Memo1: TMemo
    Left = 12
    Top = 216
    Width = 532
    Height = 80
    TabOrder = 10
  end
  object rgTipoDocumento: TRadioGroup
    Left = 12
    Top = 304
    Width = 532
    Height = 48
    Caption = 'Tipo Documento'
    Columns = 2
    Items.Strings = (
      'Guia Trânsito'
      'Certificado Sanitário')
    TabOrder = 11
  end
end
